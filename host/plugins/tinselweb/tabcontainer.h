#pragma once

#include "plugins/containerkit/plaincontainer.h"

/// A web app as a tab of the host window. It brings its own browser, whose page also has the namespace "halyon".
class TabContainer : public PlainContainer
{
    Q_OBJECT

public:
    explicit TabContainer(QWidget *parent);

    bool init(AppFrameWork::IKAppRuntimeEnv *env, KAppContext *context) override;

signals:
    /// \a page is an appframework::PageType.
    void currentPageChanged(int page);

private:
    void createBrowser();
};
