#pragma once

#include "quorvane_global.h"

#include <QWidget>

class QLabel;
class QPushButton;

/// For other modules to show when an app cannot be fetched: a picture, a message and a reload button.
class QUORVANE_EXPORT KAppErrorPage : public QWidget
{
    Q_OBJECT

public:
    explicit KAppErrorPage(QWidget *parent = nullptr);

signals:
    void reload();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onReload();

private:
    void initUi();

    QString getThemeClass() const;
    QColor getBackgroundColor() const;
    QColor getFontColor() const;
    QFont getFontProperty() const;
    QString getButtonStyleSheet() const;
    static QString getColorNameFromTheme(const QString &themeClass, const QString &property, const QColor &fallback);
    static int getFontSizeFromTheme(const QString &themeClass, const QString &property, const QFont &fallback);

    QLabel *m_pictureLabel = nullptr; ///< marks where the picture is drawn
    QLabel *m_messageLabel = nullptr;
    QPushButton *m_reloadButton = nullptr;
};
