"use strict";

// Both AppFrameWork and the app's own Sample (see src/) are there from the first script on.
const {Application, Container, Dc, Account, Image, DocumentService, OpPanel} = AppFrameWork;
const start = Application.appStartInfo({}).result;
const photo = Application.getAppConfig().result.pluginDir + "/photo.svg";

function element(tag, properties, ...children) {
    const node = Object.assign(document.createElement(tag), properties);
    node.append(...children);
    return node;
}

function show(label, value, className = "") {
    const shorten = (key, item) => typeof item === "string" && item.length > 80 ? item.slice(0, 24) + "…" : item;
    const text = value === undefined ? "done" : JSON.stringify(value, shorten, 1).replace(/\s*\n\s*/g, " ");
    document.getElementById("log").prepend(element("li", {className}, element("b", {}, label), text));
}

function applySkin() {
    const names = ["window", "surface", "surface-sunken", "text", "text-secondary", "border", "separator",
                   "scroll-handle", "accent", "accent-soft", "danger"];
    for (const [name, color] of Object.entries(Sample.colors(names)))
        document.documentElement.style.setProperty("--" + name, color);
}

function straighten() {
    return Image.perspectiveCorrection({path: photo}, reply => {
        show("perspectiveCorrection", reply);
        document.getElementById("result").src = "data:image/png;base64," + reply.result;
    });
}

const report = label => reply => show(label, reply);
const offer = {channelCode: "demo_offer", tipTime: "default", appid: start.appId, funcName: "batch scanning"};
const onePixelGif = "R0lGODlhAQABAIAAAP///wAAACwAAAAAAQABAAACAkQBADs=";

const groups = {
    Application: {
        "Start info": () => Application.appStartInfo({switches: ["container"]}),
        "Configuration": () => Application.getAppConfig(),
        "Instances": () => Application.getAppInstanceCount(),
        "Broadcast": () => Application.broadcastEvent({eventName: "sample.ping", data: "Hello"}),
        "Quit": () => Application.quit(),
    },
    Container: {
        "Light skin": () => Container.switchSkin("light"),
        "Dark skin": () => Container.switchSkin("dark"),
        "Set title": () => Container.setMainWndTitle("Named at " + new Date().toLocaleTimeString()),
        "Empty title": () => Container.setMainWndTitle(""),
        "Fix size": () => Container.setFixedSize({width: 1020, height: 680}),
    },
    Image: {
        "Straighten photo": straighten,
        "GIF to PNG": () => Image.imageToPng({data: onePixelGif}, report("imageToPng")),
        "Grab screen": () => Image.ocrGrabText({appId: start.appId, src: "sample"}),
    },
    "Account and OpPanel": {
        "Upgrade": () => Account.upgradeVip({position: "sample"}),
        "Diagnose": () => Account.showAccountDialgnose(start.appId),
        "Show panel": () => OpPanel.showPanel(offer, report("showPanel")),
    },
    "Dc, DocumentService and the app's own object": {
        "Collect": () => Dc.collect({event: "sample_click", params: {button: "collect"}}),
        "Copy text": () => DocumentService.copyText("Hello", report("copyText")),
        "Count down": () => Sample.countDown(3, report("countDown")),
    },
};

function button(label, action) {
    const onclick = () => {
        try {
            show(label, action());
        } catch (error) {
            show(label, error.message, "refused");
        }
    };
    return element("button", {onclick}, label);
}

for (const [title, actions] of Object.entries(groups)) {
    const buttons = Object.entries(actions).map(([label, action]) => button(label, action));
    document.getElementById("groups").append(element("section", {}, element("h2", {}, title), ...buttons));
}

applySkin();
document.getElementById("name").textContent = start.appName;
Application.addAppEventListener({eventName: "builtin.event.skinchanged"}, applySkin);
Application.addAppEventListener({eventName: "sample.ping"}, text => show("sample.ping", JSON.parse(text)));
new ResizeObserver(([{target}]) => Container.setDragRect({width: target.offsetWidth, height: target.offsetHeight}))
    .observe(document.querySelector("header"));
show("appStartInfo", start);
straighten();
Dc.collect({event: "sample_engine_ready", params: {app: start.appId}});
