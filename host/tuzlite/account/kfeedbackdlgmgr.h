#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QPointer>

class QWidget;

/// Shows the host's own feedback dialog, one at a time. The application object owns it.
class TUZLITE_EXPORT KFeedbackDlgMgr : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Shows the feedback form for a source, with the category preselected, and returns at once.
    void showFeedbackDialog(const QString &source, bool modal, int optionCategory);

private:
    QPointer<QWidget> m_dialog;
};
