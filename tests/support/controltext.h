#pragma once

#include <QString>
#include <QVector>

/// A text that a page, an app or a file name may bring into a log line, and how the line must show it.
struct ControlText
{
    const char *name;
    QString text;
    QString shown;
};

/// One text for each kind of character that a terminal or an editor would act on rather than show.
const QVector<ControlText> &controlTexts();

/// Where \a lines, UTF-8 lines that each end with "\n", hold a character that is not shown as it is: a C0 control but
/// the line feeds, DEL, a C1 control, a line or paragraph separator or a mark of direction. Empty when they hold none.
QString rawControlIn(const QByteArray &lines);
