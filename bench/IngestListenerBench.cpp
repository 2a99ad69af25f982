#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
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
    auto server = std::make_unique<DinkHTTPServer>(DinkHTTPServer::Configuration{
        0, kToken, kToken,
        [](DinkIngestPayload payload, orvane::IngestReply reply) {
            benchmark::DoNotOptimize(payload.payloadJSON.size());
            reply(IngestDelivery::stored);
        },
        [](DinkIngestPayload, orvane::IngestReply reply) { reply(IngestDelivery::stored); }});
    server->start([](const orvane::IngestListener::StateChange&) {});
    return server;
}

double peakResidentMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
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
BENCHMARK(PostBehindThousandSilentConnections)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
