"use strict";

// The framework delivers every reply and event of an open app through this one function.
const callbacks = new Map();
window.veltoEventHandler = {
    callback(name, text) {
        if (callbacks.has(name))
            callbacks.get(name)(text);
    },
};

let calls = 0;

function call(method, params = {}) {
    return new Promise(resolve => {
        const callback = `reply${++calls}`;
        callbacks.set(callback, text => {
            callbacks.delete(callback);
            resolve(JSON.parse(text));
        });
        velto.fromJSAsynCall(JSON.stringify({ method, params, callback }));
    });
}

function listen(eventName, listener) {
    callbacks.set(eventName, listener);
    return call("sample.event.addEventListener", { eventName, callbackName: eventName });
}

const element = id => document.getElementById(id);

function log(label, text) {
    const line = document.createElement("li");
    line.append(Object.assign(document.createElement("b"), { textContent: label }), ` ${text}`);
    element("log").prepend(line);
}

async function loggedCall(method, params) {
    const reply = await call(method, params);
    log(method, JSON.stringify(reply));
    return reply;
}

function showProfile(user, detail) {
    element("initial").textContent = user ? [...user.userName][0] : "?";
    element("initial").classList.toggle("known", Boolean(user));
    element("name").textContent = user ? user.userName : "Not shared";
    element("detail").textContent = detail;
}

async function followSkin() {
    const reply = await call("sample.app.isDarkSkin");
    document.documentElement.classList.toggle("dark", reply.result === true);
}

element("read").onclick = async () => {
    const reply = await loggedCall("sample.profile.getUserInfo");
    if (reply.code === 0)
        showProfile(reply.result, `User id ${reply.result.userId}`);
    else
        showProfile(null, `The call was refused with code ${reply.code}.`);
};
element("manage").onclick = () => loggedCall("sample.app.showAuthManager");
element("forbidden").onclick = () => loggedCall("sample.event.broadcastEvent", { eventName: "builtin.event.login" });

listen("builtin.event.login", text => log("builtin.event.login", text));
listen("builtin.event.logout", text => {
    log("builtin.event.logout", text);
    showProfile(null, "You have signed out.");
});
listen("builtin.event.skinchanged", followSkin);
followSkin();
