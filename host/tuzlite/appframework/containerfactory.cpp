#include "tuzlite/appframework/containerfactory.h"

#include <QVector>

static QVector<VIruVididOvuzContainerFacotryItemBase *> &items()
{
    static QVector<VIruVididOvuzContainerFacotryItemBase *> latestFirst;
    return latestFirst;
}

VIruVididOvuzContainerFacotryItemBase::~VIruVididOvuzContainerFacotryItemBase() = default;

void VIruVididOvuzContainerFacotry::registerFrameWorkContainer(VIruVididOvuzContainerFacotryItemBase *item)
{
    items().prepend(item);
}

void VIruVididOvuzContainerFacotry::unRegisterFrameWorkContainer(VIruVididOvuzContainerFacotryItemBase *item)
{
    items().removeAll(item);
}

AppFrameWork::IKAppContainer *VIruVididOvuzContainerFacotry::createAppContainer(AppFrameWork::ContainerType type,
                                                                                QWidget *parent,
                                                                                AppFrameWork::IKAppRuntimeEnv *env)
{
    for (VIruVididOvuzContainerFacotryItemBase *item : qAsConst(items())) {
        if (item->type() == type)
            return item->create(parent, env);
    }
    return nullptr;
}
