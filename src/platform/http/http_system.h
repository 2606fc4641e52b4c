#pragma once

#include "platform/engine/engine.h"
#include "platform/http/http_client.h"

namespace dawnforge {

// The game's one HTTP client, polled once a frame so that answers arrive on the engine's
// thread between frames, like every other callback.
class HttpSystem : public EngineSystem {
  public:
    explicit HttpSystem(Engine& /*engine*/) {}
    void FixedUpdate(double /*scaled_dt*/) override { client_->Poll(); }
    HttpClient& client() { return *client_; }
    // The wiring sets the time-outs and caps from the settings before the first request.
    void Configure(HttpOptions options) {
        client_ = std::make_unique<HttpClient>(std::move(options));
    }

  private:
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

}  // namespace dawnforge
