#include "vorn/process/kapparguments.h"

namespace vorn {

KAppArguments::KAppArguments(const QStringList &arguments)
    : m_count(arguments.size())
{
    for (const QString &argument : arguments)
        m_texts << argument.toUtf8();
    for (QByteArray &text : m_texts)
        m_pointers.push_back(text.data());
    m_pointers.push_back(nullptr);
}

} // namespace vorn
