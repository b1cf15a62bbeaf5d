#pragma once

#include "tuzlite/ui/frame/kframeclientwidget.h"

#include <optional>

class KLiteButton;
class QLabel;

/// The text and the buttons of a KAppDeclarationDlg.
class KAppDeclarationClientWidget : public KFrameClientWidget
{
    Q_OBJECT

public:
    /// The second button exists when \a operationText has a value.
    KAppDeclarationClientWidget(QWidget *parent, const QString &declaration,
                                const std::optional<QString> &operationText);

signals:
    void confirmClicked(bool checked);
    void operationClicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *createTextArea(const QString &declaration);
    KLiteButton *createButton(const QString &text, const QString &themeClass);
    void applyTheme();

    QLabel *m_text = nullptr;
};
