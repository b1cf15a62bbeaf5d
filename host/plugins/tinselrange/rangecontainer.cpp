#include "plugins/containerkit/plaincontainer.h"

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
};

const PlainContainerFactory<RangeContainer> factory(AppFrameWork::OyxSelectRangeWindow);

} // namespace
