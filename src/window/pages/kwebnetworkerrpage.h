#pragma once

#include "quorvane_global.h"

#include <QPixmap>
#include <QWidget>

class KLiteButton;

namespace AppFrameWork {
struct AppInfo;
}

/// Stands in front of a web view whose page failed to load, and offers to load it again.
class QUORVANE_AUTOTEST_EXPORT KWebNetworkErrPage : public QWidget
{
    Q_OBJECT

public:
    /// A null \a picture and an empty \a text give the standard ones.
    explicit KWebNetworkErrPage(QWidget *parent, const QPixmap &picture = {}, const QString &text = {});

    /// Names the app, for the photo tools' special handling of a reload.
    void setAppInfo(const AppFrameWork::AppInfo &info, const QString &pluginName);

signals:
    /// The reload button was clicked.
    void retry();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onRetry();

private:
    QPixmap picture() const;
    QRect pictureRect(const QPixmap &picture) const;
    void reportReload(const QString &action) const;

    QPixmap m_picture;
    QString m_text;
    KLiteButton *m_reloadButton;
    QString m_appId;
    QString m_source;
    QString m_pluginName;
};
