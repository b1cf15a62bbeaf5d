#include "os/elfheader.h"

#include "os/regularfile.h"

#include <QFile>

#include <elf.h>

#include <cstring>
#include <optional>

namespace os {

namespace {

/// The part of an ELF header that says what the file was built for. The machine is in the file's own byte order.
struct Target
{
    unsigned char elfClass = ELFCLASSNONE;
    unsigned char byteOrder = ELFDATANONE;
    quint16 machine = EM_NONE;

    bool operator==(const Target &other) const
    {
        return elfClass == other.elfClass && byteOrder == other.byteOrder && machine == other.machine;
    }
};

struct MachineName
{
    quint16 machine;
    const char *name;
};

/// The machines that a desktop program is built for; others go by number.
constexpr MachineName MachineNames[] = {
    {EM_386, "x86"},      {EM_X86_64, "x86-64"},    {EM_ARM, "ARM"},          {EM_AARCH64, "AArch64"},
    {EM_RISCV, "RISC-V"}, {EM_PPC, "PowerPC"},      {EM_PPC64, "PowerPC 64"}, {EM_S390, "IBM Z"},
    {EM_MIPS, "MIPS"},    {EM_SPARCV9, "SPARC V9"}, {EM_IA_64, "IA-64"},      {258, "LoongArch"},
};

/// Null when \a path is no ELF file that can be read.
std::optional<Target> readTarget(const QString &path)
{
    QFile file(path);
    if (!openRegularFile(file))
        return std::nullopt;
    // e_type and e_machine follow e_ident in both classes.
    const QByteArray header = file.read(EI_NIDENT + 2 * sizeof(quint16));
    if (header.size() < EI_NIDENT + 4 || std::memcmp(header.constData(), ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    Target target;
    target.elfClass = uchar(header[EI_CLASS]);
    target.byteOrder = uchar(header[EI_DATA]);
    const auto low = uchar(header[EI_NIDENT + 2]);
    const auto high = uchar(header[EI_NIDENT + 3]);
    target.machine = quint16(target.byteOrder == ELFDATA2MSB ? (low << 8 | high) : (high << 8 | low));
    return target;
}

QString describe(const Target &target)
{
    QString name = QString("machine %1").arg(target.machine);
    for (const MachineName &known : MachineNames) {
        if (known.machine == target.machine)
            name = known.name;
    }
    const char *bits = target.elfClass == ELFCLASS32 ? "32-bit" : target.elfClass == ELFCLASS64 ? "64-bit" : "?-bit";
    return QString("%1 (%2%3)").arg(name, bits, target.byteOrder == ELFDATA2MSB ? ", big-endian" : "");
}

} // namespace

QString foreignMachineText(const QString &path)
{
    // The program's own header says what this machine runs, without a table of compilers' macros.
    static const std::optional<Target> own = readTarget("/proc/self/exe");
    const std::optional<Target> library = readTarget(path);
    if (!own || !library || *own == *library)
        return {};
    return QString("a library for %1; this program needs one for %2").arg(describe(*library), describe(*own));
}

} // namespace os
