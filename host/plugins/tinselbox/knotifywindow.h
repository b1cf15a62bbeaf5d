#pragma once

#include "tuzlite/appframework/newsmsgdata.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"

/// Shows one notification about an app. It is accepted by its button.
class KNotifyWindow : public KLiteContentDlg
{
    Q_OBJECT

public:
    KNotifyWindow(QWidget *parent, const AppFrameWork::VIruVididOvuzNewsMsgData &message, bool narrow);

private:
    void addText(const AppFrameWork::VIruVididOvuzNewsMsgData &message);
    /// The picture shows once it has arrived.
    void addPicture(const QString &url);
};
