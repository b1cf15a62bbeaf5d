#pragma once

#include "actions/dialogs/kappaboutclientwidget.h"
#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframewindow.h"

#include <QVariantMap>

#include <memory>

struct KAppAboutDlgPrivate;

namespace AppFrameWork {
struct AppInfo;
}

/// Shows an app's logo, name, version, author, category and declaration, and offers feedback and a log upload.
/// Without a logo it shows the framework's picture in its place.
class QUORVANE_EXPORT KAppAboutDlg : public KFrameWindow
{
    Q_OBJECT

public:
    explicit KAppAboutDlg(QWidget *parent = nullptr);
    ~KAppAboutDlg() override;

    /// Runs a dialog filled from the app's metadata. The app's \a icon, a file or an icon of the theme, stands in for a
    /// missing "icon_about".
    static void showDialog(const QString &icon, const AppFrameWork::AppInfo &info, const QVariantMap &meta,
                           QWidget *parent);

    QString appId() const;
    QString appName() const;
    QString appVersion() const;
    QString author() const;
    QString category() const;
    QString declaration() const;
    QString productId() const;
    QPixmap logo() const;

    void setAppId(const QString &appId);
    void setAppName(const QString &name);
    void setAppVersion(const QString &version);
    void setAuthor(const QString &author);
    void setCategory(const QString &category);
    void setDeclaration(const QString &declaration);
    /// The app's id at the service centre, for the feedback page.
    void setProductId(const QString &productId);
    /// With \a cut, the picture is cropped to a circle.
    void setLogo(const QPixmap &pixmap, bool cut);

    /// Does nothing before the dialog was first shown. The information page is the one shown otherwise.
    void gotoPage(KAppAboutClientWidget::PageType page);

    QString getThemeClass() const override;

signals:
    /// Something that the dialog shows has changed.
    void notifyUpdateClient();
    void notifyOpenFeedback();

protected slots:
    void onClose(bool);
    void onOpenFeedback();

protected:
    using KFrameWindow::onClose;

    void beforeInitUi() override;
    KFrameTitleBar *createTitleBar() override;
    KFrameClientWidget *createClientWidget() override;

private:
    const std::unique_ptr<KAppAboutDlgPrivate> d;
};
