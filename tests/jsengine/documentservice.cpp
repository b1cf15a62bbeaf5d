#include "documentservice.h"

#include "tuzlite/util/jsonhelper.h"

#include <QSharedMemory>

DocumentService::DocumentService(std::optional<qint32> answer)
    : KMessageWindow("DCDF7F48-842B-461A-8728-48A398E28834_tembrocore", "ThreadRunnerWindow_tembrocore")
{
    connect(this, &KMessageWindow::copyDataReceived, this, [this, answer](const QByteArray &data) {
        requests.append(JsonHelper::parseVariantMap(QString::fromLocal8Bit(data)));
        QSharedMemory reply(requests.last().value("retmem").toString());
        if (answer && reply.attach())
            *static_cast<qint32 *>(reply.data()) = *answer;
    });
}
