/*
 * Times HTTP posts to a listener running in this same process, reached over loopback: a nearly
 * full-size multipart upload, a small post while a thousand clients stay silent, and one while a
 * thousand clients trickle bytes. The server's handlers acknowledge at once without storing, so
 * the figures cover transport and connection handling. Each benchmark starts its own server and
 * takes a 204 status as success; crowds are set up and torn down with the timer paused.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "ingest/DinkHTTPServer.h"
#include "support/LoopbackClient.h"

namespace {

using orvane::DinkHTTPServer;
using orvane::DinkIngestPayload;
using orvane::IngestDelivery;

const std::string kToken(64, 'a');

std::unique_ptr<DinkHTTPServer> startedServer() {
    // Port 0 lets the system choose a free port, so callers must read localPort() after start
    // instead of assuming a number.
    auto server = std::make_unique<DinkHTTPServer>(DinkHTTPServer::Configuration{
        0, kToken, kToken,
        [](DinkIngestPayload payload, orvane::IngestReply reply) {
            benchmark::DoNotOptimize(payload.payloadJSON.size());
            // Replying inside the handler keeps storage time out of the figures; stored is the
            // outcome the benchmarks expect to see as 204.
            reply(IngestDelivery::stored);
        },
        [](DinkIngestPayload, orvane::IngestReply reply) { reply(IngestDelivery::stored); }});
    server->start([](const orvane::IngestListener::StateChange&) {});
    return server;
}

double peakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, so 1024 turns it into MiB. It is a high-water mark for the
    // whole process: it never falls, and it includes client buffers and benchmarks that ran
    // earlier.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The largest request the endpoint takes: a screenshot just under the cap.
void OneTenMebibyteMultipartPost(benchmark::State& state) {
    const auto server = startedServer();
    const std::string boundary = "bench-boundary";
    const std::string head =
        "--" + boundary + "\r\nContent-Disposition: form-data; name=\"payload_json\"\r\n\r\n{\"type\":\"LOOT\"}\r\n--" +
        boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"image.png\"\r\n\r\n";
    const std::string tail = "\r\n--" + boundary + "--\r\n";
    const std::size_t bodySize = 10'485'760 - 200;
    // Head and tail are taken off the padding so that the body is exactly 10,485,560 bytes;
    // together they must stay shorter than that, since the unsigned subtraction would wrap. The
    // run of 'p' cannot contain the boundary.
    std::string body = head + std::string(bodySize - head.size() - tail.size(), 'p') + tail;
    const std::string request = "POST /ingest/dink/" + kToken +
                                " HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    for (auto _ : state) {
        const auto reply = orvane::testing::LoopbackClient::exchange(server->localPort(), request);
        if (!reply.starts_with("HTTP/1.1 204 ")) {
            state.SkipWithError("unexpected reply");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(request.size()));
    state.counters["peak_rss_MiB"] = peakResidentMebibytes();
}
BENCHMARK(OneTenMebibyteMultipartPost)->Unit(benchmark::kMillisecond);

// A local process holds 1,000 connections open and silent; a genuine post
// must still be answered within a second (the time measured is the post's).
void PostBehindThousandSilentConnections(benchmark::State& state) {
    const auto server = startedServer();
    const std::string request =
        "POST /ingest/dink/" + kToken + " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
    for (auto _ : state) {
        // Opening the crowd is kept out of the timing; the vector owns the clients so that they
        // live until the post is answered.
        state.PauseTiming();
        std::vector<std::unique_ptr<orvane::testing::LoopbackClient>> silent;
        for (int i = 0; i < 1000; ++i) {
            silent.push_back(std::make_unique<orvane::testing::LoopbackClient>(server->localPort()));
        }
        state.ResumeTiming();
        const auto reply = orvane::testing::LoopbackClient::exchange(server->localPort(), request);
        if (!reply.starts_with("HTTP/1.1 204 ")) {
            state.SkipWithError("unexpected reply");
            break;
        }
        state.PauseTiming();
        silent.clear();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MiB"] = peakResidentMebibytes();
}
// The count is fixed because the library picks iterations from timed work alone, which is small
// here beside the untimed set-up of a thousand connections.
BENCHMARK(PostBehindThousandSilentConnections)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1,000 local clients trickle a byte at a time (each sent one, a thread keeps
// sending more) and hold every slot; a genuine post must still be answered
// within a second. Anchor: the same post to an idle listener, same run.
void PostBesideThousandTricklingConnections(benchmark::State& state) {
    const auto server = startedServer();
    const auto port = server->localPort();
    const std::string request =
        "POST /ingest/dink/" + kToken + " HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
    const auto timedPost = [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto reply = orvane::testing::LoopbackClient::exchange(port, request);
        const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
        return std::pair{reply.starts_with("HTTP/1.1 204 "), elapsed.count()};
    };
    const auto idle = timedPost();
    std::vector<double> waits;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<orvane::testing::LoopbackClient>> tricklers;
        for (int i = 0; i < 1000; ++i) {
            tricklers.push_back(std::make_unique<orvane::testing::LoopbackClient>(port));
            tricklers.back()->send("P");
        }
        std::atomic<bool> stop = false;
        // The thread uses tricklers and stop by reference, so it must be joined before the vector
        // is cleared or either goes out of scope.
        std::thread trickle([&] {
            const std::string_view bytes = "OST /ingest/dink/";
            // With the "P" already sent, the first 17 rounds spell "POST /ingest/dink/", then the
            // text wraps round to "OST" again. No line end is ever sent, so the request line stays
            // unfinished. stop is read once per round, so the join can wait for a full round and
            // its sleep.
            for (std::size_t next = 0; !stop; next = (next + 1) % bytes.size()) {
                for (auto& trickler : tricklers) {
                    trickler->send(bytes.substr(next, 1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
        state.ResumeTiming();
        const auto [answered, milliseconds] = timedPost();
        state.PauseTiming();
        stop = true;
        trickle.join();
        tricklers.clear();
        state.ResumeTiming();
        // Checked only after the join: leaving the loop with a joinable thread would terminate the
        // program.
        if (!answered) {
            state.SkipWithError("the post was not answered 204");
            break;
        }
        waits.push_back(milliseconds);
    }
    // Empty when the first post fails; max_element would then return the end iterator, which must
    // not be dereferenced.
    if (!waits.empty()) {
        state.counters["worst_ms"] = *std::max_element(waits.begin(), waits.end());
    }
    state.counters["idle_anchor_ms"] = idle.second;
}
BENCHMARK(PostBesideThousandTricklingConnections)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
