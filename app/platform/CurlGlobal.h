#pragma once
// libcurl's process-wide set-up. The library asks for it to be made before any other thread
// exists and undone after every transfer has ended, both on one thread: the application holds
// one for the whole run, made on the main thread before the download worker can start and
// dropped after the worker has been joined. Downloads made without one fail instead of
// setting the library up on the worker thread behind everyone's back.

namespace app {

class CurlGlobal {
 public:
  CurlGlobal();
  ~CurlGlobal();
  CurlGlobal(const CurlGlobal&) = delete;
  CurlGlobal& operator=(const CurlGlobal&) = delete;

  bool ok() const { return ok_; }
  // Whether some CurlGlobal is alive and set the library up.
  static bool Ready();

 private:
  bool ok_ = false;
};

}  // namespace app
