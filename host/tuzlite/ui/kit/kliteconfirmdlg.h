#pragma once

#include "tuzlite/ui/kit/klitecontentdlg.h"

/// A question or a message. exec() gives the role of the button that was pressed, or 0 when it was closed.
class TUZLITE_EXPORT KLiteConfirmDlg : public KLiteContentDlg
{
    Q_OBJECT

public:
    enum ButtonRole { YesRole = 4, NoRole = 5, OkRole = 6 };
    enum ButtonStyle { Assist, Major };

    /// \a icon may be null; \a text is plain.
    KLiteConfirmDlg(QWidget *parent, const QIcon &icon, const QString &title, const QString &text);

    /// Adds the next of at most three buttons.
    KLiteButton *addButton(const QString &text, ButtonRole role, ButtonStyle style = Assist, bool isDefault = false);

private:
    int m_buttonCount = 0;
};
