/*
 * Stacks a web page and a failure label in one widget, and picks which of them shows whenever a
 * load finishes.
 */
#include "launcher/shell/browserpage.h"

#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitelabel.h"
#include "tuzlite/web/kwebpage.h"

#include <QStackedLayout>
#include <QUrl>

BrowserPage::BrowserPage(const QUrl &url)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(url.host());
    setWindowIcon(KDrawHelper::loadIcon("host_web"));

    auto *layout = new QStackedLayout(this);
    auto *failure = new KLiteLabel(tr("The page at %1 could not be loaded.").arg(url.host()), this);
    failure->applyThemeClass("KLiteLabel_Secondary");
    failure->setAlignment(Qt::AlignCenter);
    // Added first, so it is the current widget until a page is added, and stays so if none can be
    // created.
    layout->addWidget(failure);

    KWebPage *page = KWebPage::create({}, this);
    if (!page)
        return;
    layout->setCurrentIndex(layout->addWidget(page));
    connect(page, &KWebPage::titleChanged, this, &QWidget::setWindowTitle);
    connect(page, &KWebPage::newWindowRequested, page, &KWebPage::followLink);
    connect(page, &KWebPage::loadFinished, this,
            [=](bool ok) { layout->setCurrentWidget(ok ? static_cast<QWidget *>(page) : failure); });
    // Loading starts after the connections are made, so no title or result is missed.
    page->load(url);
}
