/*
 * Declares the client area of the About dialog, whose code is split between the widget's behaviour
 * and the building of its information page. The widget pointers are filled on first show and stay
 * null until then.
 */
#pragma once

#include "tuzlite/ui/frame/kframeclientwidget.h"

#include <QStyle>

class KLiteClickableLabel;
class KLiteLabel;
class QGridLayout;
class QLayout;
class QScrollArea;
class QStackedWidget;

/// The pages of a KAppAboutDlg, built when it is first shown.
class KAppAboutClientWidget : public KFrameClientWidget
{
    Q_OBJECT

public:
    // The values are indices into m_pages, in the order in which showEvent() adds the pages.
    enum PageType { InfoPage, LoadingPage, NetErrorPage };
    // Before scaling by dp(). The dialog loads its icons at this size too, so that they match the
    // label.
    static constexpr int LogoSize = 56;

    // kappaboutclientwidget.cpp
    explicit KAppAboutClientWidget(QWidget *parent);

    void gotoPage(PageType page);

signals:
    void confirmClicked(bool checked);
    void feedbackClicked();

public slots:
    // kappaboutclientwidget.cpp
    void onUpdateUi();

protected:
    // kappaboutclientwidget.cpp
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // kappaboutclientwidget.cpp
    void onLbFeedbackLinkClicked(const QString &);
    void onShowConfirmDialog();
    void onConfirmDlgFinished(int result);

private:
    // kappaboutclientwidget_infopage.cpp
    QWidget *createInfoPage();
    QLayout *createHeader(QWidget *page);
    QWidget *createDetails(QWidget *page);
    QLayout *createFooter(QWidget *page);

    void applyTheme();
    void updateFeedbackLink();
    void updateDetailsHeight();

    // kappaboutclientwidget.cpp
    void setUploaded(bool uploaded);

    // Also the sign that the labels below exist.
    QStackedWidget *m_pages = nullptr;
    KLiteLabel *m_logo = nullptr;
    KLiteLabel *m_name = nullptr;
    KLiteLabel *m_version = nullptr;
    KLiteClickableLabel *m_upload = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    // Its parentWidget() is the widget that scrolls inside m_scrollArea.
    QGridLayout *m_details = nullptr;
    KLiteLabel *m_author = nullptr;
    KLiteLabel *m_category = nullptr;
    KLiteLabel *m_declaration = nullptr;
    KLiteLabel *m_feedback = nullptr;
    // Enabled stays set; eventFilter() adds and removes the hover and pressed flags, which select
    // the link's colour.
    QStyle::State m_linkState = QStyle::State_Enabled;
};
