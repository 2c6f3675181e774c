// What every drive offers: files by name and id, with callbacks for observers and for errors.
#pragma once

namespace qorIO {

enum eIOError : int {
  kIOErrorNone = 0,  // The error reported before is over.
  kIOErrorNoDisc = 2,
  kIOErrorFatal = 3,
  kIOErrorUnreadable = 4,
};

// The id of a file that could not be opened. It reads as empty.
inline constexpr int kNoFile = -1;

class Drive {
 public:
  using OpenCallback = void (*)(Drive* drive, int id, const char* name);
  using CloseCallback = void (*)(Drive* drive, int id);
  using ReadCallback = void (*)(Drive* drive, int id, char* buffer, unsigned long length);
  using ErrorCallback = void (*)(eIOError error);

  virtual ~Drive() = default;

  // The base's Open, Close and Read only tell the observers.
  virtual int Open(const char* name, bool write, int* id);
  virtual int Close(int id);
  virtual unsigned long Read(int id, char* buffer, unsigned long length);
  virtual unsigned long Write(int id, const char* buffer, unsigned long length) = 0;
  virtual unsigned long Remaining(int id) = 0;
  virtual bool Exists(const char* name) = 0;

  virtual void SetOpenCallback(OpenCallback callback) { m_openCallback = callback; }
  virtual void SetCloseCallback(CloseCallback callback) { m_closeCallback = callback; }
  virtual void SetReadCallback(ReadCallback callback) { m_readCallback = callback; }
  virtual void SetErrorCallback(ErrorCallback callback) { m_errorCallback = callback; }
  virtual OpenCallback GetOpenCallback() { return m_openCallback; }
  virtual CloseCallback GetCloseCallback() { return m_closeCallback; }
  virtual ReadCallback GetReadCallback() { return m_readCallback; }
  virtual ErrorCallback GetErrorCallback() { return m_errorCallback; }

 private:
  OpenCallback m_openCallback = nullptr;
  CloseCallback m_closeCallback = nullptr;
  ReadCallback m_readCallback = nullptr;
  ErrorCallback m_errorCallback = nullptr;
};

// Hands everything but the error callback on to another drive.
class DriveWrapper : public Drive {
 public:
  explicit DriveWrapper(Drive* inner) : m_inner(inner) {}

  int Open(const char* name, bool write, int* id) override {
    return m_inner->Open(name, write, id);
  }
  int Close(int id) override { return m_inner->Close(id); }
  unsigned long Read(int id, char* buffer, unsigned long length) override {
    return m_inner->Read(id, buffer, length);
  }
  unsigned long Write(int id, const char* buffer, unsigned long length) override {
    return m_inner->Write(id, buffer, length);
  }
  unsigned long Remaining(int id) override { return m_inner->Remaining(id); }
  bool Exists(const char* name) override { return m_inner->Exists(name); }

  void SetOpenCallback(OpenCallback callback) override { m_inner->SetOpenCallback(callback); }
  void SetCloseCallback(CloseCallback callback) override { m_inner->SetCloseCallback(callback); }
  void SetReadCallback(ReadCallback callback) override { m_inner->SetReadCallback(callback); }
  OpenCallback GetOpenCallback() override { return m_inner->GetOpenCallback(); }
  CloseCallback GetCloseCallback() override { return m_inner->GetCloseCallback(); }
  ReadCallback GetReadCallback() override { return m_inner->GetReadCallback(); }

 protected:
  Drive* m_inner;
};

}  // namespace qorIO
