// The least native app: it shows a label.

#include "tuzlite/appframework/ikappadapter.h"

#include <QLabel>

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *, const QVariantMap &)
{
    return true;
}

extern "C" Q_DECL_EXPORT QWidget *CreateClientWidget(QWidget *parent)
{
    auto *label = new QLabel("A plain app", parent);
    label->setObjectName("plainView");
    label->setAlignment(Qt::AlignCenter);
    return label;
}
