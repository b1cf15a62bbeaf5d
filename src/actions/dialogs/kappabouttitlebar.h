/*
 * Declares the About dialog's title bar, which differs from the shared one in its theme class and
 * in the type and look of its close button.
 */
#pragma once

#include "actions/dialogs/dialogparts.h"
#include "tuzlite/ui/frame/kframeaction.h"

/// The About dialog's close button.
class KNagativeAction : public KFrameAction
{
    Q_OBJECT

public:
    using KFrameAction::KFrameAction;
};

class KAppAboutTitleBar : public KAppDialogTitleBar
{
    Q_OBJECT

public:
    using KAppDialogTitleBar::KAppDialogTitleBar;

    QString getThemeClass() const override;

protected:
    KFrameAction *createAction(int type) override;
};
