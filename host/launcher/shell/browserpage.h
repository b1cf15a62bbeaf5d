#pragma once

#include <QWidget>

class QUrl;

/// A tab that shows one web address. Its page reaches nothing of the host. It deletes itself when it is closed.
class BrowserPage : public QWidget
{
    Q_OBJECT

public:
    explicit BrowserPage(const QUrl &url);
};
