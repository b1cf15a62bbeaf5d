/*
 * Adds a header to the list, or overwrites the one whose name matches ignoring case.
 */
#include "fetchora/kdownloadparams.h"

#include <algorithm>

namespace {

template <typename Headers>
auto findHeader(Headers &headers, const QString &name)
{
    return std::find_if(headers.begin(), headers.end(),
                        [&name](const auto &header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

void KDownloadParams::setHeader(const QString &name, const QString &value)
{
    const auto found = findHeader(m_headers, name);
    // After "Accept", setting "accept" overwrites that entry, name included, and keeps its
    // position.
    if (found == m_headers.end())
        m_headers.append({name, value});
    else
        *found = {name, value};
}
