// Runs first in every main-frame document. Native code calls it with the page's secret and the document scripts.
(function (secret, scripts) {
    "use strict";

    // Taken now, so that the document's scripts cannot listen in by replacing them, nor pass on an Escape too soon.
    const ask = window.prompt.bind(window);
    const quote = JSON.stringify;
    const later = window.setTimeout.bind(window);
    const InputElement = HTMLInputElement;

    // A prompt is the one call for which the engine names the caller's origin. Every document announces itself, so
    // that the one before ends, and carries the id that it gets, so that native code can tell whether it is still
    // there. Only a trusted document gets a key. The engine's own error document, which has the address of the page
    // that failed, gets none whatever that address is.
    const {id, key} = JSON.parse(ask(secret, "") || "{}");
    Object.defineProperty(window, Symbol.for("quorvane.document"), {value: id, writable: true, configurable: true});
    if (!key || location.protocol === "chrome-error:")
        return;

    // The web channel's client would start with a handshake, and delay the first call by a round trip. There is just
    // one property to set, so its message is written here.
    const channel = qt.webChannelTransport;
    const send = channel.send.bind(channel);
    const message = `{"type":9,"object":"host","property":1,"value":[${quote(key)},`;
    const unhandledKey = `{"type":9,"object":"host","property":2,"value":[${quote(key)},`;

    // The engine keeps Escape to itself, even when the document does nothing with it. Once every listener has had
    // the key and the engine has done what it does with it, a press that the document has not used goes on to the
    // native widgets, as the engine's other keys do. The document uses it when a listener prevents its default, and
    // when the engine's own action, which it does not count as handling the key, cancels the modal dialog on top or
    // empties the search field. (The Escape that leaves full screen never reaches the document.) A key held down
    // asks once.
    let pressed = null;
    window.addEventListener("keydown", event => {
        const bare = !(event.altKey || event.ctrlKey || event.metaKey || event.shiftKey);
        if (event.key !== "Escape" || !bare || event.isComposing || !event.isTrusted || event.repeat)
            return;
        const field = event.target;
        const filled = field instanceof InputElement && field.type === "search" && field.value !== "";
        const press = pressed = {cancelled: false};
        later(() => {
            if (pressed === press)
                pressed = null;
            const emptied = filled && field.value === "";
            if (!event.defaultPrevented && !press.cancelled && !emptied)
                send(`${unhandledKey}"Escape"]}`);
        });
    }, true);
    // Sent to the dialog during the default action of the press, before the timer above runs.
    window.addEventListener("cancel", event => {
        if (pressed && event.isTrusted)
            pressed.cancelled = true;
    }, true);

    const host = {
        call: text => ask(secret + key, text),
        post: text => send(`${message}${quote(`${text}`)}]}`),
    };
    for (const script of scripts)
        script(host);
})
