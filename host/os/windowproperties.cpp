/*
 * Sets window properties over XCB in three passes: ask for the atoms, send the changes as the
 * atoms arrive, then collect the result of each change. A failure in one property does not stop
 * the others, but makes the whole call return false.
 */
#include "os/windowproperties.h"

#include <xcb/xcb.h>

#include <memory>
#include <vector>

namespace os {
namespace {

template <typename Reply>
auto owned(Reply *reply)
{
    // XCB hands out replies and errors allocated with malloc, so they are released with free.
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, std::free);
}

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t *display, const QByteArray &name)
{
    return xcb_intern_atom(display, false, quint16(name.size()), name.constData());
}

xcb_atom_t atom(xcb_connection_t *display, xcb_intern_atom_cookie_t request)
{
    const auto reply = owned(xcb_intern_atom_reply(display, request, nullptr));
    // A failed lookup yields no atom; the server then refuses the change that uses it, and the
    // check at the end reports that.
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

bool setWindowProperties(xcb_connection_t *display, quintptr window, const QMap<QByteArray, QByteArray> &properties)
{
    if (!display || xcb_connection_has_error(display))
        return false;

    // Every request goes out before its answer is awaited: two round trips in all, rather than one for each atom.
    const xcb_intern_atom_cookie_t utf8Request = askForAtom(display, "UTF8_STRING");
    std::vector<xcb_intern_atom_cookie_t> nameRequests;
    for (auto it = properties.begin(); it != properties.end(); ++it)
        nameRequests.push_back(askForAtom(display, it.key()));
    const xcb_atom_t utf8 = atom(display, utf8Request);

    std::vector<xcb_void_cookie_t> changes;
    // The map is not changed in between and iterates in key order both times, so the n-th request
    // belongs to the n-th property.
    auto nameRequest = nameRequests.begin();
    for (auto it = properties.begin(); it != properties.end(); ++it, ++nameRequest) {
        constexpr quint8 BitsPerItem = 8;
        // The window manager conventions give WM_CLASS the type STRING; the other properties are
        // sent as UTF-8 text.
        const xcb_atom_t type = it.key() == "WM_CLASS" ? xcb_atom_t(XCB_ATOM_STRING) : utf8;
        changes.push_back(xcb_change_property_checked(display, XCB_PROP_MODE_REPLACE, xcb_window_t(window),
                                                      atom(display, *nameRequest), type, BitsPerItem,
                                                      quint32(it->size()), it->constData()));
    }
    bool allSet = true;
    for (const xcb_void_cookie_t change : changes) {
        // A null result means success. The loop goes on after an error, since an uncollected one
        // would stay stored in the connection.
        if (owned(xcb_request_check(display, change)))
            allSet = false;
    }
    return allSet;
}

} // namespace os
