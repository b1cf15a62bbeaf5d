/*
 * Only passes the parent on; storage is left to subclasses.
 */
#include "infrastructure/util/kappenvdatacontainer.h"

KAppEnvDataContainer::KAppEnvDataContainer(QObject *parent)
    : QObject(parent)
{
}
