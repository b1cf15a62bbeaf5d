#pragma once

#include <QString>

/// The style sheets of the dialogs' standard widgets, filled in from theme classes.
namespace opensdk {

QString labelStyleSheet(const QString &themeClass);
QString buttonStyleSheet(const QString &themeClass);
QString checkBoxStyleSheet();
QString switchStyleSheet();
QString listStyleSheet(const QString &themeClass);
QString scrollBarStyleSheet(const QString &themeClass);

} // namespace opensdk
