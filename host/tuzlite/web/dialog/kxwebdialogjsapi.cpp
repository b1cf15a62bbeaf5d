/*
 * Turns the page's calls into signals, writing the reply first because a receiver may act at once.
 */
#include "tuzlite/web/dialog/kxwebdialogjsapi.h"

void KxWebDialogJsApi::closeWindow(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
    emit closeRequested();
}

void KxWebDialogJsApi::updatevipinfo(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
    // Qualified to reach the base's signal, which this slot's name hides. An "info" that is not
    // text, such as an object, becomes empty.
    emit KxCommonJsApi::updatevipinfo(parseContextArgs(context).value("info").toString());
}

void KxWebDialogJsApi::notifyInfo(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    context.result()["result"] = true;
    emit infoNotified(args.value("name").toString(), args.value("info").toString());
}
