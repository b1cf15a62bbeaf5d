// Reports the mean time of one call, each made when the one before it has been answered.
async function reportRoundTrip(call) {
    const warmUpCalls = 300;
    const timedCalls = 1000;

    for (let i = 0; i < warmUpCalls; ++i)
        await call();
    const start = performance.now();
    for (let i = 0; i < timedCalls; ++i)
        await call();
    console.error(`@roundtrip ${(performance.now() - start) / timedCalls}`);
}
