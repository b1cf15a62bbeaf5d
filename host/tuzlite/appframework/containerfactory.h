#pragma once

#include "tuzlite/appframework/containertype.h"
#include "tuzlite/tuzlite_global.h"

class QWidget;

namespace AppFrameWork {
class IKAppContainer;
class IKAppRuntimeEnv;
} // namespace AppFrameWork

/// Makes the containers of one type.
class TUZLITE_EXPORT VIruVididOvuzContainerFacotryItemBase
{
public:
    explicit VIruVididOvuzContainerFacotryItemBase(AppFrameWork::ContainerType type)
        : m_type(type)
    {
    }
    virtual ~VIruVididOvuzContainerFacotryItemBase();
    Q_DISABLE_COPY_MOVE(VIruVididOvuzContainerFacotryItemBase)

    AppFrameWork::ContainerType type() const { return m_type; }
    /// Null when no container may be made now.
    virtual AppFrameWork::IKAppContainer *create(QWidget *parent, AppFrameWork::IKAppRuntimeEnv *env) = 0;

private:
    const AppFrameWork::ContainerType m_type;
};

/// The process's registry of container makers. Of several items for one type, the latest answers.
class TUZLITE_EXPORT VIruVididOvuzContainerFacotry
{
public:
    static void registerFrameWorkContainer(VIruVididOvuzContainerFacotryItemBase *item);
    static void unRegisterFrameWorkContainer(VIruVididOvuzContainerFacotryItemBase *item);

    /// Null when nobody makes containers of that type, or its maker refuses.
    static AppFrameWork::IKAppContainer *createAppContainer(AppFrameWork::ContainerType type, QWidget *parent,
                                                            AppFrameWork::IKAppRuntimeEnv *env);
};

/// An item that is registered for as long as it lives, and makes a new modal \a Window for each app.
template <typename Window>
class VIruVididOvuzContainerFacotryItem : public VIruVididOvuzContainerFacotryItemBase
{
public:
    explicit VIruVididOvuzContainerFacotryItem(AppFrameWork::ContainerType type)
        : VIruVididOvuzContainerFacotryItemBase(type)
    {
        VIruVididOvuzContainerFacotry::registerFrameWorkContainer(this);
    }
    ~VIruVididOvuzContainerFacotryItem() override { VIruVididOvuzContainerFacotry::unRegisterFrameWorkContainer(this); }

    AppFrameWork::IKAppContainer *create(QWidget *parent, AppFrameWork::IKAppRuntimeEnv *) override
    {
        return new Window(parent, true);
    }
};
