// A test fixture with the test FTP server: started once per test binary run, stopped at its end.
#pragma once

#include "tests/support/ServerFtpLocale.h"

#include <gtest/gtest.h>
#include <memory>

class ProvaConServerFtp : public ::testing::Test
{
public:
    static void SetUpTestSuite() { server_ = std::make_unique<ServerFtpLocale>(); }
    static void TearDownTestSuite() { server_.reset(); }

protected:
    void SetUp() override { ASSERT_TRUE(server_->Avviato()) << server_->Errore().toStdString(); }

    static ServerFtpLocale& Server() { return *server_; }

private:
    static inline std::unique_ptr<ServerFtpLocale> server_;
};
