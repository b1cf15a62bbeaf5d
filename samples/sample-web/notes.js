"use strict";

const $ = id => document.getElementById(id);

const welcome = {
    title: "Welcome to Notes",
    text: "This is a web app: a page, a few JSON files and no native code.\n\n" +
        "• Ctrl+S saves your notes in the app’s own settings.\n" +
        "• Ctrl+N starts a new one, and Import… in the title bar reads a text file.\n" +
        "• The colours follow the skin of the suite.\n" +
        "• Close the window with unsaved changes, and the page asks first.",
};

let notes = [];
let current = null;
let saved = "";
// Why the last save failed, for as long as the notes are as they were then.
let failure = null;
// Why the last import was refused, alike.
let refusal = null;

const isUnsaved = () => JSON.stringify(notes) !== saved;

function renderList() {
    const wanted = $("search").value.toLowerCase();
    const matches = notes.filter(note => `${note.title}\n${note.text}`.toLowerCase().includes(wanted));
    $("list").textContent = "";
    for (const note of matches) {
        const entry = $("entry").content.firstElementChild.cloneNode(true);
        entry.querySelector("b").textContent = note.title || "Untitled";
        entry.querySelector("span").textContent = note.text.slice(0, 100).trim() || "No text yet";
        entry.classList.toggle("current", note === current);
        entry.onclick = () => select(note);
        $("list").append(entry);
    }
    $("save").disabled = !isUnsaved();
    const failed = failure && failure.value === JSON.stringify(notes);
    const refused = refusal && refusal.value === JSON.stringify(notes);
    $("status").textContent = refused      ? `Could not import: ${refusal.reason}`
                              : !isUnsaved() ? "All changes saved"
                              : failed       ? `Could not save: ${failure.reason}`
                                             : "Unsaved changes";
    $("status").classList.toggle("unsaved", isUnsaved() || refused);
}

function select(note) {
    current = note;
    $("title").value = note.title;
    $("text").value = note.text;
    renderList();
}

function add(note = {title: "", text: ""}) {
    notes.unshift(note);
    $("search").value = "";
    select(note);
    $("title").focus();
}

function remove() {
    const index = notes.indexOf(current);
    notes.splice(index, 1);
    if (notes.length)
        select(notes[Math.min(index, notes.length - 1)]);
    else
        add();
}

async function save() {
    const value = JSON.stringify(notes);
    const {result, error_msg: reason} = await host.call("builtin.utility.setRegValue", {key: "notes", value});
    if (result)
        saved = value;
    failure = result ? null : {value, reason: reason || "the notes were not stored"};
    renderList();
    return result;
}

async function importFile() {
    const file = await host.call("builtin.application.open", {title: "Import a note", filters: "Text (*.txt *.md)"});
    // A cancelled choice has no reason.
    refusal = file.result || !file.error_msg ? null : {value: JSON.stringify(notes), reason: file.error_msg};
    if (!file.result)
        return renderList();
    const bytes = Uint8Array.from(atob(file.content), character => character.charCodeAt(0));
    add({title: file.filepath.split("/").pop(), text: new TextDecoder().decode(bytes)});
}

// While a page listens for the close query, the window closes only when the page says so.
function onQueryClose() {
    if (!isUnsaved()) {
        host.call("builtin.application.quit");
    } else if (!$("unsaved").open) {
        $("unsaved").returnValue = "";
        $("unsaved").showModal();
    }
}

async function onCloseAnswered() {
    const answer = $("unsaved").returnValue;
    if (answer === "discard" || (answer === "save" && await save()))
        host.call("builtin.application.quit");
}

function applySkin({skin}) {
    document.documentElement.dataset.skin = skin;
}

function parseNotes(text) {
    try {
        return JSON.parse(text).map(note => ({title: String(note.title), text: String(note.text)}));
    } catch {
        return [];
    }
}

async function start() {
    host.on("builtin.event.skinchanged", text => applySkin(JSON.parse(text)));
    const [skin, stored] = await Promise.all([
        host.call("builtin.application.getSkin"),
        host.call("builtin.utility.getRegValue", {key: "notes"}),
    ]);
    notes = parseNotes(stored.value);
    if (!notes.length)
        notes = [welcome];
    saved = JSON.stringify(notes);
    select(notes[0]);
    applySkin(skin);

    for (const field of ["title", "text"]) {
        $(field).oninput = () => {
            current[field] = $(field).value;
            renderList();
        };
    }
    $("search").oninput = renderList;
    $("add").onclick = () => add();
    $("remove").onclick = remove;
    $("save").onclick = save;
    $("unsaved").onclose = onCloseAnswered;
    document.onkeydown = event => {
        const action = event.ctrlKey && {s: save, n: add}[event.key];
        if (action) {
            event.preventDefault();
            action();
        }
    };
    host.on("buildin.event.customaction", name => name === "import" && importFile());
    host.on("builtin.event.queryclose", onQueryClose);
}

start();
