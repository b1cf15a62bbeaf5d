#include "os/windowproperties.h"

#include <xcb/xcb.h>

#include <memory>

namespace os {
namespace {

template <typename Reply>
auto owned(Reply *reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

xcb_atom_t atom(xcb_connection_t *display, const QByteArray &name)
{
    const auto request = xcb_intern_atom(display, false, quint16(name.size()), name.constData());
    const auto reply = owned(xcb_intern_atom_reply(display, request, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

bool setWindowProperties(quintptr window, const QMap<QByteArray, QByteArray> &properties)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    xcb_connection_t *display = connection.get();
    if (xcb_connection_has_error(display))
        return false;

    for (auto it = properties.begin(); it != properties.end(); ++it) {
        constexpr quint8 BitsPerItem = 8;
        const xcb_atom_t type = it.key() == "WM_CLASS" ? xcb_atom_t(XCB_ATOM_STRING) : atom(display, "UTF8_STRING");
        const auto request =
            xcb_change_property_checked(display, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atom(display, it.key()),
                                        type, BitsPerItem, quint32(it->size()), it->constData());
        if (owned(xcb_request_check(display, request)))
            return false;
    }
    return true;
}

} // namespace os
