#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace {

/// The pictures of the pressed and the hovered state are the normal one under a wash.
constexpr struct
{
    const char *suffix;
    QIcon::Mode mode;
    QRgb wash;
} States[] = {
    {"", QIcon::Normal, 0},
    {"_click", QIcon::Selected, 0x26000000},
    {"_hover", QIcon::Active, 0x30ffffff},
};

constexpr int Sizes[] = {16, 20, 24, 32, 48};

void addPicture(QIcon &icon, QString name, QIcon::Mode mode)
{
    QRgb wash = 0;
    for (const auto &state : States) {
        if (state.wash && name.endsWith(state.suffix)) {
            name.chop(int(qstrlen(state.suffix)));
            wash = state.wash;
        }
    }
    // The name comes from the remote configuration, and must not lead out of the folder.
    const QString file = ":/grantwell/icons/" + name + ".svg";
    if (name.contains('/') || !QFile::exists(file))
        return;

    QSvgRenderer renderer(file);
    for (const int size : Sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(pixmap.rect(), QColor::fromRgba(wash));
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
}

} // namespace

/// The body of KGrantwell::getCommonIcon().
extern "C" Q_DECL_EXPORT void GetCommonIcon(const QString &names, QIcon *icon)
{
    const QStringList list = names.split(';');
    int index = 0;
    for (const auto &state : States)
        addPicture(*icon, list.value(index++, list.first() + state.suffix), state.mode);
}
