"use strict";

function call(method, params = {}, callback = "") {
    velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
}

// Callbacks are global functions, named in the call.
function onSkin(text) {
    document.documentElement.classList.toggle("dark", JSON.parse(text).skin === "dark");
}

call("init");
call("builtin.application.getSkin", {}, "onSkin");
call("builtin.event.addEventListener", {eventName: "builtin.event.skinchanged", callbackName: "onSkin"});

for (const button of document.querySelectorAll("[data-method]"))
    button.onclick = () => call(button.dataset.method);
