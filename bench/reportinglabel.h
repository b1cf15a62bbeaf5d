#pragma once

#include "bench/report.h"

#include <QLabel>

#include <utility>

/// The content of both the bare window and the native app. It reports "shown" once its window has been painted and
/// sent to the display.
class ReportingLabel : public QLabel
{
public:
    explicit ReportingLabel(QWidget *parent = nullptr)
        : QLabel("Hello", parent)
    {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!std::exchange(m_painted, true))
            QMetaObject::invokeMethod(
                this, [] { bench::report("shown", bench::now()); }, Qt::QueuedConnection);
    }

private:
    bool m_painted = false;
};
