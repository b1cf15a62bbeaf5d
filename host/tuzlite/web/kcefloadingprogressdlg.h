#pragma once

#include "tuzlite/ui/kit/kliteconfirmdlg.h"

/// Tells the user that the browser component is not ready, and lets them try to load it again. exec() gives a result
/// other than 0 once it is loaded, and 0 when the user gives up.
class TUZLITE_EXPORT KCefLoadingProgressDlg : public KLiteConfirmDlg
{
    Q_OBJECT

public:
    explicit KCefLoadingProgressDlg(QWidget *parent);

public slots:
    void done(int result) override;
};
