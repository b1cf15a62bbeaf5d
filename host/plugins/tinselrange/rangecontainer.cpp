#include "plugins/containerkit/plaincontainer.h"

#include <QKeyEvent>

namespace {

/// A small dialog that stays over its parent without blocking it, so that the user can select a range there.
class RangeContainer : public PlainContainer
{
public:
    explicit RangeContainer(QWidget *parent)
        : PlainContainer(parent, std::nullopt, {420, 160})
    {
        setWindowFlags(Qt::Dialog);
    }

protected:
    /// Escape that the app's view leaves alone closes the window as the app's own window does: the app is asked
    /// first. A key held down asks once, for three requests within a second would close a refusing app.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->matches(QKeySequence::Cancel))
            PlainContainer::keyPressEvent(event);
        else if (!event->isAutoRepeat())
            close();
    }
};

const PlainContainerFactory<RangeContainer> factory(AppFrameWork::OyxSelectRangeWindow);

} // namespace
