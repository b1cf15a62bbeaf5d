#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QLabel>

/// A label with the "text" colour and font of its theme class. A font that was set wins over the theme's.
/// Its text is plain unless setTextFormat() says otherwise.
class TUZLITE_EXPORT KLiteLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KLiteLabel(QWidget *parent = nullptr);
    explicit KLiteLabel(const QString &text, QWidget *parent = nullptr);

    void applyThemeClass(const QString &themeClass);
    /// Sets the font's size, in pixels.
    void setPixelSize(int size);

protected:
    bool event(QEvent *event) override;

private:
    void updateFromTheme();

    QFont m_themeFont;
    bool m_hasOwnFont = false;
    bool m_updating = false;
};
