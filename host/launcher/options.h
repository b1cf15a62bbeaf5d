#pragma once

#include <QStringList>
#include <QVariantMap>

/// Reads arguments of the form "/key=value", "/key:value" or "/key", also with "-", into texts under lower-case
/// keys. Arguments of another form go to \a others.
QVariantMap parseOptions(const QStringList &arguments, QStringList *others = nullptr);

/// How many of \a arguments come before the first that is no option: those that the framework's entry reads.
int leadingOptionCount(const QStringList &arguments);

/// The launch parameters of a shortcut: options in one line, whose leading "/" is optional.
QVariantMap parseShortcutParameters(const QString &line);

/// The arguments that give an independent process these parameters.
QStringList formatOptions(const QVariantMap &options);
