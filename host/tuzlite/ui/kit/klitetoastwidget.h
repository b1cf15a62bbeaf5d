#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

class QSequentialAnimationGroup;

/// A short message that fades in over its parent widget, stays a moment and hides again. Clicks pass through it.
class TUZLITE_EXPORT KLiteToastWidget : public QWidget
{
    Q_OBJECT

public:
    enum MessageType { Plain, Success, Warning };

    explicit KLiteToastWidget(QWidget *parent);

    /// Shows a toast that deletes itself afterwards. Does nothing without a parent.
    static void showTip(QWidget *parent, const QString &text, MessageType type = Plain,
                        Qt::Alignment alignment = Qt::AlignCenter);

    QString text() const { return m_text; }
    void setDefaultText(const QString &text);
    void setMessageType(MessageType type);
    /// In milliseconds.
    void setDurations(int showUp, int stay, int showOff);
    /// Starts the toast at Qt::AlignTop, Qt::AlignBottom or the centre of the parent.
    void popup(Qt::Alignment alignment = Qt::AlignCenter);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textIndent() const;

    QString m_text;
    MessageType m_type = Plain;
    qreal m_opacity = 0;
    QSequentialAnimationGroup *m_animation;
};
