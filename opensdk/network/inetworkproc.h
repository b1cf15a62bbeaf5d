#pragma once

#include "opensdk/network/requesttask.h"

/// Turns a request's description into a transfer, and the reply into the fields of the finished request.
class INetworkProc
{
public:
    /// False means that the request is not sent.
    virtual bool prepare(KDownloadParams *params, const RequestInfo &info) = 0;
    virtual bool parseResponse(opensdk::RequestTask *task) = 0;

protected:
    ~INetworkProc() = default;
};

class INetworkProcFactory
{
public:
    /// The procedure is a QObject that \a parent owns.
    virtual INetworkProc *create(QObject *parent) = 0;
    /// Deletes the factory.
    virtual void release() = 0;

protected:
    ~INetworkProcFactory() = default;
};
