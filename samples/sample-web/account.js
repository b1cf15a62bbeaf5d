// Shows who is signed in to the suite. Whichever app or process signs in or out, every page gets the event.
"use strict";

async function showAccount() {
    const user = await host.call("builtin.account.getUserInfo");
    const [name, button] = ["user", "sign"].map(id => document.getElementById(id));
    // In a plain reply the name is escaped once more.
    name.textContent = user.isLogined ? user.userName.replace(/\\(["\\])/g, "$1") : "Not signed in";
    name.classList.toggle("nobody", !user.isLogined);
    button.textContent = user.isLogined ? "Sign out" : "Sign in";
    button.onclick = () => user.isLogined
        ? host.call("builtin.account.logout")
        : host.call("builtin.account.login", {extraParams: {position: "sidebar"}});
}

host.on("builtin.event.login", showAccount);
host.on("builtin.event.logout", showAccount);
showAccount();
