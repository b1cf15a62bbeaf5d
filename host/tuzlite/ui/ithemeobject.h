#pragma once

#include <QString>

/// An object that tells which theme class it is drawn with.
class IThemeObject
{
public:
    virtual QString getThemeClass() const = 0;
    virtual void setThemeClass(const QString &themeClass) = 0;

protected:
    ~IThemeObject() = default;
};
