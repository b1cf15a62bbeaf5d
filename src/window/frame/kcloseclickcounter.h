#pragma once

#include "quorvane_global.h"

#include <QTimer>

/// Counts the clicks on a close button during the second that follows the first of them.
class QUORVANE_AUTOTEST_EXPORT KCloseClickCounter : public QObject
{
    Q_OBJECT

public:
    explicit KCloseClickCounter(QObject *parent);

    void click();
    /// The clicks of the running series, or else of the last one.
    int count() const { return m_count; }
    /// Whether that many clicks overrule an app that refuses to close.
    bool forcesClose() const;

signals:
    void seriesEnded();

private:
    QTimer m_timer;
    int m_count = 0;
};
