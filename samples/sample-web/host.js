// Promises and listeners over `velto`, which names its callbacks by global functions. Copy it into your own app.
"use strict";

const host = (() => {
    let count = 0;

    function expose(callback) {
        const name = `hostCallback${++count}`;
        window[name] = callback;
        return name;
    }

    function call(method, params = {}) {
        return new Promise(resolve => {
            const callback = expose(text => {
                delete window[callback];
                resolve(JSON.parse(text));
            });
            velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
        });
    }

    function on(eventName, listener) {
        return call("builtin.event.addEventListener", {eventName, callbackName: expose(listener)});
    }

    // Calls run in order, so the next one need not wait for this.
    call("init");
    return {call, on};
})();
