#pragma once

#include "tuzlite/ui/frame/kframewindow.h"

#include <array>

class KLiteButton;
class KLiteLabel;
class QCheckBox;
class QVBoxLayout;

/// A dialog with a title, a text or a widget, an optional check box and up to three buttons.
///
/// The buttons are the places 0, 1 and 2, left to right. A place shows once it has a text, and ends the dialog with
/// its result: by default 1 for place 0, which is the default button, and 0 for the others.
class TUZLITE_EXPORT KLiteContentDlg : public KFrameWindow
{
    Q_OBJECT

public:
    static constexpr int ButtonCount = 3;

    explicit KLiteContentDlg(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    /// The width inside the shadow, in pixels.
    void setContentWidth(int width);
    /// Plain text.
    void setContent(const QString &text);
    /// Shows \a widget below the text and takes ownership of it.
    void setCustomContentWidget(QWidget *widget);

    KLiteButton *button(int place) const { return m_buttons.at(place); }
    void setButtonText(int place, const QString &text);
    void setButtonResult(int place, int result);
    /// The button that is highlighted and that Enter presses; -1 for none.
    void setDefaultButton(int place);
    /// The result of the close button, Escape and the window manager's close; 0 by default.
    void setCloseButtonResult(int result);

    void setCheckBoxVisible(bool visible);
    void setCheckBoxText(const QString &text);
    bool isChecked() const;

    void reject() override;

private:
    QVBoxLayout *m_body;
    KLiteLabel *m_content;
    QCheckBox *m_checkBox;
    std::array<KLiteButton *, ButtonCount> m_buttons{};
    std::array<int, ButtonCount> m_results{1, 0, 0};
    int m_closeResult = 0;
};
