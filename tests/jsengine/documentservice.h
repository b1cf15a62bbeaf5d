#pragma once

#include "tuzlite/script/kmessagewindow.h"

#include <QVariantMap>

#include <optional>

/// The document service of one open document. Without an answer it leaves the reply block as it is.
class DocumentService : public KMessageWindow
{
public:
    explicit DocumentService(std::optional<qint32> answer);

    QList<QVariantMap> requests;
};
