#pragma once

#include "vorn/vorn_global.h"

#include <QByteArrayList>
#include <QStringList>

#include <vector>

namespace vorn {

/// The argc and argv for an application object, which this must outlive.
class VORN_EXPORT KAppArguments
{
public:
    explicit KAppArguments(const QStringList &arguments);
    Q_DISABLE_COPY_MOVE(KAppArguments)

    int &argc() { return m_count; }
    char **argv() { return m_pointers.data(); }

private:
    QByteArrayList m_texts;
    std::vector<char *> m_pointers;
    int m_count;
};

} // namespace vorn
