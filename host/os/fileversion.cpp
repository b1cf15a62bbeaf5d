#include "os/fileversion.h"

#include "os/regularfile.h"

#include <QFile>

#include <cstring>
#include <elf.h>
#include <optional>

namespace os {
namespace {

constexpr quint64 MaxTextSize = 4096;

template <typename Record>
std::optional<Record> readRecord(QFile &file, quint64 offset)
{
    Record record;
    if (offset > quint64(file.size()) || !file.seek(qint64(offset))
        || file.read(reinterpret_cast<char *>(&record), sizeof record) != sizeof record) {
        return std::nullopt;
    }
    return record;
}

QByteArray contents(QFile &file, const Elf64_Shdr &section)
{
    if (section.sh_offset > quint64(file.size()) || !file.seek(qint64(section.sh_offset)))
        return {};
    return file.read(qint64(qMin<quint64>(section.sh_size, MaxTextSize)));
}

} // namespace

QString fileVersion(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return {};
    const auto header = readRecord<Elf64_Ehdr>(file, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64)
        return {};

    const auto sectionAt = [&](quint64 index) {
        return readRecord<Elf64_Shdr>(file, header->e_shoff + index * sizeof(Elf64_Shdr));
    };
    const auto nameSection = sectionAt(header->e_shstrndx);
    const QByteArray names = nameSection ? contents(file, *nameSection) : QByteArray();
    for (quint64 index = 0; index < header->e_shnum; ++index) {
        const auto section = sectionAt(index);
        if (section && section->sh_name < quint64(names.size())
            && qstrcmp(names.constData() + section->sh_name, OS_FILE_VERSION_SECTION) == 0) {
            return QString::fromLatin1(contents(file, *section).constData());
        }
    }
    return {};
}

} // namespace os
