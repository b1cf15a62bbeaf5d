// The page's side of the script core; KJSDocument is the other. It runs before the page's first script.
//
// Each request is answered synchronously:
//   request  {op: "create" | "get" | "set" | "call" | "poll" | "release", handle, name, args, handles}
//   reply    {value, error, calls: [{function, args}], forget: [function ids]}
// Null, booleans, finite numbers, texts and arrays travel as they are. The rest is wrapped: {} is undefined, and there
// are {number: "NaN"}, {object: {…}}, {function: id} and, for a native object, {handle, methods, properties, shared}.
function install(host, setup) {
    "use strict";

    const {pollFunction, extensions} = setup;
    const MaxDepth = 64;
    // Taken now, before the page can replace them.
    const setTimeout = window.setTimeout.bind(window);
    const {parse, stringify} = JSON;

    const handles = new WeakMap();
    const functionIds = new WeakMap();
    const heldFunctions = new Map();
    let lastFunctionId = 0;

    const collected = [];
    const finalizer = new FinalizationRegistry(handle => {
        if (collected.push(handle) === 1)
            setTimeout(() => send({op: "release", handles: collected.splice(0)}));
    });

    function encode(value, ancestors, functions) {
        switch (typeof value) {
        case "boolean":
        case "string":
            return value;
        case "bigint":
        case "number":
            return Number.isFinite(Number(value)) ? Number(value) : {number: String(Number(value))};
        case "function":
            if (!functionIds.has(value))
                functionIds.set(value, ++lastFunctionId);
            functions.push(value);
            return {function: functionIds.get(value)};
        case "object":
            return value && encodeObject(value, ancestors, functions);
        }
        return {};
    }

    function encodeObject(value, ancestors, functions) {
        if (handles.has(value))
            return {handle: handles.get(value)};
        if (value instanceof Date)
            return value.toJSON();
        if (ancestors.includes(value))
            throw new TypeError("a cyclic object cannot be passed");
        if (ancestors.length >= MaxDepth)
            throw new RangeError("the object is nested too deeply");
        const path = [...ancestors, value];
        const inner = item => encode(item, path, functions);
        return Array.isArray(value) ? Array.from(value, inner) : {object: mapValues(value, inner)};
    }

    function mapValues(object, convert) {
        return Object.fromEntries(Object.entries(object).map(([key, value]) => [key, convert(value)]));
    }

    function decode(value) {
        if (value === null || typeof value !== "object")
            return value;
        if (Array.isArray(value))
            return value.map(decode);
        if (value.object)
            return mapValues(value.object, decode);
        if (value.handle)
            return wrap(value);
        return value.number ? Number(value.number) : heldFunctions.get(value.function);
    }

    // Every member refers to the object, so that one which is kept alone keeps the native object too.
    function wrap({handle, methods, properties}) {
        const object = {};
        for (const [name, length] of Object.entries(methods)) {
            const method = (...args) => invoke("call", object, name, args).value;
            Object.defineProperties(method, {name: {value: name}, length: {value: length}});
            Object.defineProperty(object, name, {value: method, enumerable: true});
        }
        for (const name of properties) {
            let constant;
            const get = () => {
                if (constant)
                    return constant;
                const {value, isShared} = invoke("get", object, name, []);
                return isShared ? constant = value : value;
            };
            const set = value => invoke("set", object, name, [value]);
            Object.defineProperty(object, name, {get, set, enumerable: true});
        }
        handles.set(object, handle);
        finalizer.register(object, handle);
        return object;
    }

    function invoke(op, object, name, values) {
        const functions = [];
        const args = values.map(value => encode(value, [], functions));
        for (const callback of functions)
            heldFunctions.set(functionIds.get(callback), callback);
        return send({op, handle: handles.get(object), name, args});
    }

    // A page that is not trusted, or is being left, gets no answer.
    function send(request) {
        const reply = parse(host.call(stringify(request)) || "{}");
        const value = decode(reply.value);
        // Looked up first: a function is often forgotten in the reply that carries its last call.
        const calls = (reply.calls || []).map(call => [heldFunctions.get(call.function), call.args.map(decode)]);
        for (const id of reply.forget || [])
            heldFunctions.delete(id);
        for (const [callback, args] of calls) {
            try {
                callback(...args);
            } catch (error) {
                setTimeout(() => { throw error; });
            }
        }
        if (reply.error !== undefined)
            throw new Error(reply.error);
        return {value, isShared: reply.value?.shared};
    }

    for (const name of extensions) {
        let root;
        const get = () => root || (root = send({op: "create", name}).value);
        Object.defineProperty(window, name, {get, enumerable: true, configurable: true});
    }
    Object.defineProperty(window, pollFunction, {value: () => { send({op: "poll"}); }});
}
